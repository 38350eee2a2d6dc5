-- Lists of cost accounts: a store's list (Id_Unit 5301, ID_InputOrStore the
-- store's key number) names the accounts that count in the store's profit
-- and loss. An account stands at most once in one list.
CREATE TABLE CostAccGroup (
  id {{IDENTITY}},
  Id_Unit INTEGER NOT NULL DEFAULT 0,
  ID_InputOrStore INTEGER NOT NULL DEFAULT 0,
  Id_Acc INTEGER NOT NULL DEFAULT 0,
  Id_CreateUser INTEGER NOT NULL DEFAULT 0
);

CREATE UNIQUE INDEX UX_CostAccGroup_List ON CostAccGroup (Id_Unit, ID_InputOrStore, Id_Acc);

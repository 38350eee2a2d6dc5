-- The floating detail group: one company-wide list of ledger accounts,
-- each at most once.
CREATE TABLE FloatingAccGroup (
  ID {{IDENTITY}},
  ID_Acc INTEGER NOT NULL
);

CREATE UNIQUE INDEX UX_FloatingAccGroup_Acc ON FloatingAccGroup (ID_Acc);

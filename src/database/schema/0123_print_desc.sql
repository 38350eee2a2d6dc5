-- The closing texts the sale prints place on the page, one per document
-- kind and user (the company's own texts are kept under user 0). Saving a
-- kind's text again replaces it.

CREATE TABLE PrintDesc (
  id {{IDENTITY}},
  ID_Input INTEGER NOT NULL DEFAULT 0,
  Desc4Print VARCHAR(500) NOT NULL DEFAULT '',
  UserID INTEGER NOT NULL DEFAULT 0,
  CanPrint SMALLINT NOT NULL DEFAULT 1,
  IdWork SMALLINT NOT NULL DEFAULT 1
);

CREATE UNIQUE INDEX UX_PrintDesc_Kind ON PrintDesc (ID_Input, UserID);

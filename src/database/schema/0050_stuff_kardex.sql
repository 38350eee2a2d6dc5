-- The goods kardex kept by the stock recomputation: one row for every stock
-- movement of a goods item in a fiscal period, in walking order (date, then
-- header id, source and row id), with the running quantity, value and
-- moving-average cost after it. A document saved later rewrites the rows of
-- its goods from its first changed date only; the rows before that date are
-- the starting point. Quantities are ten-thousandths of the unit (the four
-- decimals the kardex shows), values whole rials.
--
-- SourceKind: 1 a goods-document row (RowWorkOnStuff.id), 2 a made row of a
-- production or separation (RowMadeStuff.id), 3 a component of one
-- (RowSubMadeStuff, WorkRowid = its made row). CostRule: 1 receipt at its
-- own fee, 2 receipt at the average, 3 issue at the average, 4 issue at its
-- own fee.
CREATE TABLE StuffKardex (
  YearsID INTEGER NOT NULL,
  Id_Stuff INTEGER NOT NULL,
  DocDate VARCHAR(16) NOT NULL,
  IdMain INTEGER NOT NULL,
  SourceKind SMALLINT NOT NULL,
  WorkRowid INTEGER NOT NULL,
  ID_Input INTEGER NOT NULL,
  IDStore INTEGER NOT NULL DEFAULT 0,
  CostRule SMALLINT NOT NULL,
  InpQty BIGINT NOT NULL DEFAULT 0,
  OutQty BIGINT NOT NULL DEFAULT 0,
  Qty02 BIGINT NOT NULL DEFAULT 0,
  OwnFee BIGINT NOT NULL DEFAULT 0,
  InpRowFee BIGINT NOT NULL DEFAULT 0,
  OutRowFee BIGINT NOT NULL DEFAULT 0,
  RemainQty BIGINT NOT NULL DEFAULT 0,
  RemainQty02 BIGINT NOT NULL DEFAULT 0,
  RemainRowFee BIGINT NOT NULL DEFAULT 0,
  AvgFee {{REAL}} NOT NULL DEFAULT 0
);

CREATE INDEX IX_StuffKardex_Walk ON StuffKardex (YearsID, Id_Stuff, DocDate, IdMain, SourceKind, WorkRowid);
CREATE INDEX IX_StuffKardex_Doc ON StuffKardex (IdMain, SourceKind);

-- The stock walk reads the production rows of one goods item.
CREATE INDEX IX_RowMadeStuff_Stuff ON RowMadeStuff (Id_Stuff);
CREATE INDEX IX_RowSubMadeStuff_Stuff ON RowSubMadeStuff (Id_Stuff);

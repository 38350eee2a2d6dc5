-- A goods row keeps its unit price with the fraction the invoice form
-- worked with (an average plus a percent, a price worked back from a typed
-- total), so that a reloaded invoice shows and posts what was posted. On
-- SQLite the column's integer affinity already keeps a fraction as a real;
-- PostgreSQL gets a real column (its payable trigger names the column and
-- goes while the type changes).
--
-- The stored payable follows every figure it is made of: the lines'
-- percents and accounts and the rows' goods too. The amounts stored so far
-- were worked without them; they are cleared and stored again as the
-- schema is brought up to date (CompanySchema::upgrade).

{{SQLITE}}
DROP TRIGGER RowWorkOnStuff_Payable_Update;
CREATE TRIGGER RowWorkOnStuff_Payable_Update AFTER UPDATE OF Id_Main, Id_Stuff, Fee, ValueUnit01, Discount01, Discount02, DisCount03, Tax01, Tax02, Toll02 ON RowWorkOnStuff BEGIN UPDATE MainWorkOnStuff SET FeePayable = NULL WHERE id IN (old.Id_Main, new.Id_Main) AND FeePayable IS NOT NULL; END;
DROP TRIGGER Detail01WorkStuff_Payable_Update;
CREATE TRIGGER Detail01WorkStuff_Payable_Update AFTER UPDATE OF Id_Main, Id_Acc, PlusCent, MinusCent, PlusFee, MinusFee ON Detail01WorkStuff BEGIN UPDATE MainWorkOnStuff SET FeePayable = NULL WHERE id IN (old.Id_Main, new.Id_Main) AND FeePayable IS NOT NULL; END;
{{END}}

{{POSTGRES}}
DROP TRIGGER RowWorkOnStuff_Payable_Update ON RowWorkOnStuff;
ALTER TABLE RowWorkOnStuff ALTER COLUMN Fee TYPE DOUBLE PRECISION;
CREATE TRIGGER RowWorkOnStuff_Payable_Update AFTER UPDATE OF Id_Main, Id_Stuff, Fee, ValueUnit01, Discount01, Discount02, DisCount03, Tax01, Tax02, Toll02 ON RowWorkOnStuff FOR EACH ROW EXECUTE FUNCTION WorkStuff_ForgetPayable();
DROP TRIGGER Detail01WorkStuff_Payable_Update ON Detail01WorkStuff;
CREATE TRIGGER Detail01WorkStuff_Payable_Update AFTER UPDATE OF Id_Main, Id_Acc, PlusCent, MinusCent, PlusFee, MinusFee ON Detail01WorkStuff FOR EACH ROW EXECUTE FUNCTION WorkStuff_ForgetPayable();
{{END}}

UPDATE MainWorkOnStuff SET FeePayable = NULL;

-- The payable amount of an invoice header kept on the header, so that the
-- lists of headers read it instead of summing every row of the period. The
-- row writers store it after they write (InvoicePayable::store); any change
-- to what it is made of (the rows, the additions lines, the header's discount
-- and tax) clears it, and a header whose amount is cleared is summed from its
-- rows as before. The stored amount is therefore never stale.
ALTER TABLE MainWorkOnStuff ADD COLUMN FeePayable BIGINT;

{{SQLITE}}
CREATE TRIGGER RowWorkOnStuff_Payable_Insert AFTER INSERT ON RowWorkOnStuff BEGIN UPDATE MainWorkOnStuff SET FeePayable = NULL WHERE id = new.Id_Main AND FeePayable IS NOT NULL; END;
CREATE TRIGGER RowWorkOnStuff_Payable_Delete AFTER DELETE ON RowWorkOnStuff BEGIN UPDATE MainWorkOnStuff SET FeePayable = NULL WHERE id = old.Id_Main AND FeePayable IS NOT NULL; END;
CREATE TRIGGER RowWorkOnStuff_Payable_Update AFTER UPDATE OF Id_Main, Fee, ValueUnit01, Discount01, Discount02, DisCount03, Tax01, Tax02, Toll02 ON RowWorkOnStuff BEGIN UPDATE MainWorkOnStuff SET FeePayable = NULL WHERE id IN (old.Id_Main, new.Id_Main) AND FeePayable IS NOT NULL; END;
CREATE TRIGGER Detail01WorkStuff_Payable_Insert AFTER INSERT ON Detail01WorkStuff BEGIN UPDATE MainWorkOnStuff SET FeePayable = NULL WHERE id = new.Id_Main AND FeePayable IS NOT NULL; END;
CREATE TRIGGER Detail01WorkStuff_Payable_Delete AFTER DELETE ON Detail01WorkStuff BEGIN UPDATE MainWorkOnStuff SET FeePayable = NULL WHERE id = old.Id_Main AND FeePayable IS NOT NULL; END;
CREATE TRIGGER Detail01WorkStuff_Payable_Update AFTER UPDATE OF Id_Main, PlusFee, MinusFee ON Detail01WorkStuff BEGIN UPDATE MainWorkOnStuff SET FeePayable = NULL WHERE id IN (old.Id_Main, new.Id_Main) AND FeePayable IS NOT NULL; END;
CREATE TRIGGER MainWorkOnStuff_Payable_Update AFTER UPDATE OF Discount01, Discount02, Tax02 ON MainWorkOnStuff BEGIN UPDATE MainWorkOnStuff SET FeePayable = NULL WHERE id = new.id AND FeePayable IS NOT NULL; END;
{{END}}

{{POSTGRES}}
-- Rows and lines added or removed clear their headers once a statement (a
-- save's bulk write is one), not once a row.
CREATE FUNCTION WorkStuff_ForgetPayableOfChanged() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN UPDATE MainWorkOnStuff SET FeePayable = NULL WHERE id IN (SELECT Id_Main FROM changed) AND FeePayable IS NOT NULL; RETURN NULL; END $$;
CREATE FUNCTION WorkStuff_ForgetPayable() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN UPDATE MainWorkOnStuff SET FeePayable = NULL WHERE id IN (OLD.Id_Main, NEW.Id_Main) AND FeePayable IS NOT NULL; RETURN NULL; END $$;
CREATE FUNCTION WorkStuff_ForgetOwnPayable() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN NEW.FeePayable := NULL; RETURN NEW; END $$;
CREATE TRIGGER RowWorkOnStuff_Payable_Insert AFTER INSERT ON RowWorkOnStuff REFERENCING NEW TABLE AS changed FOR EACH STATEMENT EXECUTE FUNCTION WorkStuff_ForgetPayableOfChanged();
CREATE TRIGGER RowWorkOnStuff_Payable_Delete AFTER DELETE ON RowWorkOnStuff REFERENCING OLD TABLE AS changed FOR EACH STATEMENT EXECUTE FUNCTION WorkStuff_ForgetPayableOfChanged();
CREATE TRIGGER RowWorkOnStuff_Payable_Update AFTER UPDATE OF Id_Main, Fee, ValueUnit01, Discount01, Discount02, DisCount03, Tax01, Tax02, Toll02 ON RowWorkOnStuff FOR EACH ROW EXECUTE FUNCTION WorkStuff_ForgetPayable();
CREATE TRIGGER Detail01WorkStuff_Payable_Insert AFTER INSERT ON Detail01WorkStuff REFERENCING NEW TABLE AS changed FOR EACH STATEMENT EXECUTE FUNCTION WorkStuff_ForgetPayableOfChanged();
CREATE TRIGGER Detail01WorkStuff_Payable_Delete AFTER DELETE ON Detail01WorkStuff REFERENCING OLD TABLE AS changed FOR EACH STATEMENT EXECUTE FUNCTION WorkStuff_ForgetPayableOfChanged();
CREATE TRIGGER Detail01WorkStuff_Payable_Update AFTER UPDATE OF Id_Main, PlusFee, MinusFee ON Detail01WorkStuff FOR EACH ROW EXECUTE FUNCTION WorkStuff_ForgetPayable();
CREATE TRIGGER MainWorkOnStuff_Payable_Update BEFORE UPDATE OF Discount01, Discount02, Tax02 ON MainWorkOnStuff FOR EACH ROW EXECUTE FUNCTION WorkStuff_ForgetOwnPayable();
{{END}}

-- The headers saved so far get their amount as the row writers store it
-- (InvoicePayable::store): the rows' total and the percentage discount and
-- tax cut toward zero one step at a time.
{{SQLITE}}
UPDATE MainWorkOnStuff SET FeePayable = p.payable FROM (SELECT id, p2 + CASE WHEN tp > 0 THEN CAST(p2 * tp / 100 AS INTEGER) ELSE 0 END + lines AS payable FROM (SELECT id, CASE WHEN p1 >= da THEN p1 - da ELSE p1 END AS p2, tp, lines FROM (SELECT id, p0 - CASE WHEN dp > 0 AND dp <= 99 THEN CAST(p0 * dp / 100 AS INTEGER) ELSE 0 END AS p1, da, tp, lines FROM (SELECT m.id, CAST(COALESCE(r.total, 0) AS INTEGER) AS p0, m.Discount02 AS dp, m.Discount01 AS da, m.Tax02 AS tp, COALESCE(l.lines, 0) AS lines FROM MainWorkOnStuff m LEFT JOIN (SELECT Id_Main, SUM(((Fee - Discount01 - Fee * Discount02 / 100.0) * ValueUnit01 - DisCount03) * (1 + (Tax02 + Toll02) / 100.0) + Tax01 * ValueUnit01) AS total FROM RowWorkOnStuff GROUP BY Id_Main) r ON r.Id_Main = m.id LEFT JOIN (SELECT Id_Main, SUM(PlusFee - MinusFee) AS lines FROM Detail01WorkStuff GROUP BY Id_Main) l ON l.Id_Main = m.id) a) b) c) p WHERE MainWorkOnStuff.id = p.id;
{{END}}
{{POSTGRES}}
UPDATE MainWorkOnStuff SET FeePayable = p.payable FROM (SELECT id, p2 + CASE WHEN tp > 0 THEN CAST(trunc(p2 * tp / 100) AS BIGINT) ELSE 0 END + lines AS payable FROM (SELECT id, CASE WHEN p1 >= da THEN p1 - da ELSE p1 END AS p2, tp, lines FROM (SELECT id, p0 - CASE WHEN dp > 0 AND dp <= 99 THEN CAST(trunc(p0 * dp / 100) AS BIGINT) ELSE 0 END AS p1, da, tp, lines FROM (SELECT m.id, CAST(trunc(COALESCE(r.total, 0)) AS BIGINT) AS p0, m.Discount02 AS dp, m.Discount01 AS da, m.Tax02 AS tp, COALESCE(l.lines, 0) AS lines FROM MainWorkOnStuff m LEFT JOIN (SELECT Id_Main, SUM(((Fee - Discount01 - Fee * Discount02 / 100.0) * ValueUnit01 - DisCount03) * (1 + (Tax02 + Toll02) / 100.0) + Tax01 * ValueUnit01) AS total FROM RowWorkOnStuff GROUP BY Id_Main) r ON r.Id_Main = m.id LEFT JOIN (SELECT Id_Main, SUM(PlusFee - MinusFee) AS lines FROM Detail01WorkStuff GROUP BY Id_Main) l ON l.Id_Main = m.id) a) b) c) p WHERE MainWorkOnStuff.id = p.id;
{{END}}

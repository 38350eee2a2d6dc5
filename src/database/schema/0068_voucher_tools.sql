-- What the voucher tools need beside the voucher tables: the closing mark of
-- a voucher, the list of automatic-voucher roles with their names, and the
-- indexes of browsing, searching and numbering.

-- 1 closes the temporary accounts of the period, 2 the permanent ones; 0 any
-- other voucher. A period holds at most one voucher of each closing.
ALTER TABLE MainDoc ADD COLUMN Ts4Closed SMALLINT NOT NULL DEFAULT 0;

-- Final numbering and browsing walk the live vouchers of a period in date
-- and id order, and by final number.
CREATE INDEX IX_MainDoc_YearStatusDate ON MainDoc (YearsID, Ts4StatusDoc, DocDate, id);
CREATE INDEX IX_MainDoc_YearDecisive ON MainDoc (YearsID, DecisiveNum);
CREATE INDEX IX_MainDoc_YearClosed ON MainDoc (YearsID, Ts4Closed);

-- Amount searches read the voucher rows by debit or credit.
CREATE INDEX IX_RowDoc_Bed ON RowDoc (RialBed);
CREATE INDEX IX_RowDoc_Bes ON RowDoc (RialBes);

-- The roles a user binds accounts to, with the names the settings forms
-- show. ID_Input: 11 plain-account mode, 12 detail-account mode, 0 both.
CREATE TABLE AccAutoUnit (
  Id_Unit INTEGER NOT NULL PRIMARY KEY,
  UnitName VARCHAR(100) NOT NULL DEFAULT '',
  ID_Input INTEGER NOT NULL DEFAULT 0
);

INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (1, 'صندوق', 0);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (2, 'اسناد پرداختنی', 11);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (3, 'اسناد دریافتنی', 11);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (4, 'چک های در جریان وصول', 11);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (5, 'چک های برگشتی', 11);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (6, 'فروش کالا', 11);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (7, 'خرید کالا', 11);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (9, 'مالیات فروش', 11);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (10, 'مالیات خرید', 11);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (12, 'تخفیف فروش', 11);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (13, 'تخفیف خرید', 11);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (15, 'برگشت از فروش', 11);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (16, 'برگشت از خرید', 11);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (53, 'هزینه ها', 0);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (54, 'درامد ها', 0);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (61, 'سهم بازاریاب فروش', 11);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (71, 'سهم بازاریاب خرید', 11);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (156, 'تامین کننده (فروشنده)', 12);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (157, 'مشتری (خریدار)', 12);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (611, 'بازاریابان فروش', 12);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (632, 'اختلاف گرد کردن مبلغ فاکتور', 0);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (711, 'بازاریابان خرید', 12);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (1150, 'بانک ها', 12);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (11012, 'تنخواه', 12);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (22202, 'اسناد پرداختنی غیر تجاری', 11);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (33302, 'اسناد دریافتنی غیر تجاری', 11);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (67111, 'طرف حساب حواله انبار', 0);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (67112, 'طرف حساب خروج از انبار', 12);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (67113, 'طرف حساب رسید انبار', 0);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (888701, 'خلاصه سود و زیان (بستن حساب های موقت)', 0);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (888702, 'سود و زیان انباشته', 0);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (888801, 'تراز اختتامیه (بستن حساب های دائم)', 0);
INSERT INTO AccAutoUnit (Id_Unit, UnitName, ID_Input) VALUES (888802, 'تراز افتتاحیه دوره بعد', 0);

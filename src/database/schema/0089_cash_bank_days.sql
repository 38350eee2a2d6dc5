-- The cash and bank search lists one kind's lines of one document date and
-- steps from date to date inside a fiscal period.
CREATE INDEX IX_MainChek_KindDate ON MainChek (ID_Input, DocDate);
CREATE INDEX IX_MainChek_YearKindDate ON MainChek (YearsID, ID_Input, DocDate);

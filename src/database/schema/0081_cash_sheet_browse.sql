-- Cash and bank sheets are paged through by fiscal period, kind and id.
CREATE INDEX IX_MainChek_KindId ON MainChek (YearsID, ID_Input, id);

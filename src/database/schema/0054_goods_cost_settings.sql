-- The goods cost settings (purchase-cost composition and average-cost
-- method) hold for the whole company: the row of user 0 keeps them, a
-- user's own row keeps only the barcode template. A company kept per user
-- so far takes the settings of its first user.
INSERT INTO Setting4_Stuff (ID_TypeFee, ID_AvgFee, ID_User, PrintFileNameBarCode)
SELECT s.ID_TypeFee, s.ID_AvgFee, 0, ''
FROM Setting4_Stuff s
WHERE s.ID_User = (SELECT MIN(f.ID_User) FROM Setting4_Stuff f WHERE f.ID_User > 0)
  AND NOT EXISTS (SELECT 1 FROM Setting4_Stuff c WHERE c.ID_User = 0);

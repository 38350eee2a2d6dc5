-- The company's secrets (the tax private key, the SMS password) are sealed
-- under one key of the company. The key is never stored in clear: each
-- workstation allowed to use the company keeps here its own copy, sealed to
-- that workstation's public key, whose private half lives only in the
-- workstation's installation folder. A workstation that asks for a copy has
-- a row with an empty SealedKey until a workstation that holds the key seals
-- one for it.
CREATE TABLE TBWorkstationKey (
  WorkstationID VARCHAR(64) NOT NULL PRIMARY KEY,
  HostName VARCHAR(100) NOT NULL DEFAULT '',
  PublicKey VARCHAR(100) NOT NULL DEFAULT '',
  SealedKey VARCHAR(200) NOT NULL DEFAULT '',
  ApprovedBy VARCHAR(50) NOT NULL DEFAULT ''
);

-- One row (ID 1) once the company has a key: a check value drawn from the
-- key, which tells a workstation that the copy it opened is the company's
-- current key. Its fixed id lets only one of two workstations that make the
-- first key at once store it.
CREATE TABLE TBCompanyKey (
  ID INTEGER NOT NULL PRIMARY KEY,
  KeyCheck VARCHAR(100) NOT NULL DEFAULT ''
);

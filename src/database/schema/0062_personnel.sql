-- Employees: personnel data attached to an account of the chart (the
-- person's account). One row per account; Married 1 single, 2 married;
-- Sponsorship the children covered by the employee's insurance.
CREATE TABLE IOPersonal (
  ID {{IDENTITY}},
  ID_Acc INTEGER NOT NULL,
  PersonalNum BIGINT NOT NULL DEFAULT 0,
  CategoryWork VARCHAR(100) NOT NULL DEFAULT '',
  Married SMALLINT NOT NULL DEFAULT 1,
  Sponsorship INTEGER NOT NULL DEFAULT 0,
  InsuranceNum BIGINT NOT NULL DEFAULT 0,
  InsuranceHistory INTEGER NOT NULL DEFAULT 0,
  Explanation VARCHAR(100) NOT NULL DEFAULT '',
  ContractStartDate VARCHAR(16) NOT NULL DEFAULT '',
  ContractEndDate VARCHAR(16) NOT NULL DEFAULT '',
  DocDate VARCHAR(16) NOT NULL DEFAULT '',
  IdUser INTEGER NOT NULL DEFAULT 0
);

CREATE UNIQUE INDEX UX_IOPersonal_Acc ON IOPersonal (ID_Acc);

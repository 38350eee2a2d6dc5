-- Salary items of a solar year (IDYears 1403, ...): PlusOrMinus 1 an
-- addition, 2 a deduction; the three flags 1 yes, 2 no. Amounts in rials.
CREATE TABLE IOMinusPlusSalary (
  ID {{IDENTITY}},
  IDYears INTEGER NOT NULL,
  WorkCaption VARCHAR(100) NOT NULL DEFAULT '',
  Fee BIGINT NOT NULL DEFAULT 0,
  PlusOrMinus SMALLINT NOT NULL DEFAULT 1,
  TaxEffected SMALLINT NOT NULL DEFAULT 2,
  InsuranceEffected SMALLINT NOT NULL DEFAULT 2,
  MonthDayEffected SMALLINT NOT NULL DEFAULT 2
);

CREATE INDEX IX_IOMinusPlusSalary_Year ON IOMinusPlusSalary (IDYears, PlusOrMinus);

-- Each employee's copy of a year's salary items (IdMain the yearly item it
-- was copied from), so that an amount or a flag may differ for one person.
CREATE TABLE IOMinusPlusSalary4Person (
  ID {{IDENTITY}},
  IdAcc INTEGER NOT NULL,
  IdMain INTEGER NOT NULL DEFAULT 0,
  IDYears INTEGER NOT NULL,
  WorkCaption VARCHAR(100) NOT NULL DEFAULT '',
  Fee BIGINT NOT NULL DEFAULT 0,
  PlusOrMinus SMALLINT NOT NULL DEFAULT 1,
  TaxEffected SMALLINT NOT NULL DEFAULT 2,
  InsuranceEffected SMALLINT NOT NULL DEFAULT 2,
  MonthDayEffected SMALLINT NOT NULL DEFAULT 2
);

CREATE UNIQUE INDEX UX_IOMinusPlusSalary4Person_Item ON IOMinusPlusSalary4Person (IdAcc, IdMain);
CREATE INDEX IX_IOMinusPlusSalary4Person_Year ON IOMinusPlusSalary4Person (IdAcc, IDYears, PlusOrMinus);

-- The hourly rates of a year, one row a year: rials per hour of work,
-- overtime, shortfall, mission, holiday overtime and holiday absence, and
-- the leave hours granted for the year.
CREATE TABLE IOMinusPlusHours (
  ID {{IDENTITY}},
  YearsID INTEGER NOT NULL,
  NormalHours INTEGER NOT NULL DEFAULT 0,
  PlusHours INTEGER NOT NULL DEFAULT 0,
  MinusHours INTEGER NOT NULL DEFAULT 0,
  MissionHours INTEGER NOT NULL DEFAULT 0,
  PlusHoursHoliDay INTEGER NOT NULL DEFAULT 0,
  AbsenceHoursHoliDay INTEGER NOT NULL DEFAULT 0,
  LeaveWorkHours NUMERIC(6, 2) NOT NULL DEFAULT 0
);

CREATE UNIQUE INDEX UX_IOMinusPlusHours_Year ON IOMinusPlusHours (YearsID);

-- Official holidays other than Fridays, by solar date ("1403/01/12").
CREATE TABLE IOHoliday (
  ID {{IDENTITY}},
  HoliDate VARCHAR(16) NOT NULL,
  Explanation VARCHAR(100) NOT NULL DEFAULT ''
);

CREATE UNIQUE INDEX UX_IOHoliday_Date ON IOHoliday (HoliDate);

-- The company's working hours a day, which the monthly work status
-- multiplies by the working days; one row.
CREATE TABLE IOWorkSetting (
  ID {{IDENTITY}},
  DailyWorkHours INTEGER NOT NULL DEFAULT 8
);

INSERT INTO IOWorkSetting (DailyWorkHours) VALUES (8);

-- Entry and exit devices (attendance clocks, the weighbridge link) with
-- what it takes to reach them: ConnectType 1 network, 2 serial; IOType 1
-- entry and exit, 2 entry, 3 exit; CleanDevAfter 1 clear, 2 keep;
-- AutoGetData "hh:mm", "00:00" off. DevPass is kept sealed.
CREATE TABLE IODeviceSetting (
  ID {{IDENTITY}},
  DevID INTEGER NOT NULL DEFAULT 0,
  DevNAME VARCHAR(50) NOT NULL DEFAULT '',
  DevPass VARCHAR(500) NOT NULL DEFAULT '',
  ConnectType SMALLINT NOT NULL DEFAULT 1,
  IPV4 VARCHAR(15) NOT NULL DEFAULT '',
  IpPort INTEGER NOT NULL DEFAULT 0,
  SrPortName VARCHAR(50) NOT NULL DEFAULT '',
  SrPortBaudrate INTEGER NOT NULL DEFAULT 0,
  IOType SMALLINT NOT NULL DEFAULT 1,
  AutoGetData VARCHAR(5) NOT NULL DEFAULT '00:00',
  CleanDevAfter SMALLINT NOT NULL DEFAULT 2,
  OnLineEvacuation INTEGER NOT NULL DEFAULT 0
);

-- Work groups of the employees.
CREATE TABLE IOWorkGroup (
  id {{IDENTITY}},
  name VARCHAR(50) NOT NULL DEFAULT ''
);

-- Codes stay unique within their tree: the floating detail accounts, and
-- each group of the cost-object tree. A code of 0 means "no code" and may
-- repeat. The procedures refuse a taken code first; these indexes hold the
-- rule when two workstations save the same code at once.
CREATE UNIQUE INDEX UX_MainTafsili_Code ON MainTafsili (CodeAcc) WHERE CodeAcc <> 0;
CREATE UNIQUE INDEX UX_MainWorkCentral_Code ON MainWorkCentral (IdGroup, CodeAcc) WHERE CodeAcc <> 0;

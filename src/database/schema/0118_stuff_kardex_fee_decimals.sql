-- A kardex row's own fee keeps four decimals of a rial, as production costs
-- carry them: OwnFee is held in ten-thousandths of a rial from here on. The
-- rows kept so far held whole rials; a walk over their goods brings their
-- values to the fees' full precision.
UPDATE StuffKardex SET OwnFee = OwnFee * 10000;

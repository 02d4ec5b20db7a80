// The angle formats of the unit formatters: full circle, half circle, quarter circle and the
// formatter's default.
%constant int CU_ANGFORMAT_360 = 0;
%constant int CU_ANGFORMAT_180 = 1;
%constant int CU_ANGFORMAT_90 = 2;
%constant int CU_ANGFORMAT_DEFAULT = 3;

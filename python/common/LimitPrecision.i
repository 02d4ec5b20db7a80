// The precision of a displayed value, at most the client library's greatest, CU_MAX_PRECISION_VALUE.
%immutable CU_MAX_PRECISION_VALUE;
%inline %{
size_t CU_MAX_PRECISION_VALUE = 16;

size_t limitPrecision(size_t inputPrecision)
{
  return inputPrecision < CU_MAX_PRECISION_VALUE ? inputPrecision : CU_MAX_PRECISION_VALUE;
}
%}

// The precision of a displayed value, at most the client library's greatest, 16.
%inline %{
unsigned int limitPrecision(unsigned int inputPrecision)
{
  return inputPrecision < 16 ? inputPrecision : 16;
}
%}

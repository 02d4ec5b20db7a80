// A bound service client stays alive until it is unbound, so that the host never calls a client that
// Python has freed.
%pythonappend ZADezuri::ServiceClient::bind %{
    _keepHandler(("service", args[0], id(self)), self)
%}
%pythonappend ZADezuri::ServiceClient::unbind %{
    _releaseHandler(("service", args[0], id(self)))
%}

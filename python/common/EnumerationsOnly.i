// Included after a module's own interface by a module that also offers another interface's
// enumerations and constants, which its callers pass and compare with: from here on the
// functions that the other interface declares are left to that interface's module.
%rename("$ignore", %$isfunction, %$not %$ismember, %$not %$isvariable) "";

# Run on a generated wrapper (-DWRAPPER=<file>): registers the functions that take no argument
# as METH_VARARGS rather than METH_NOARGS. Each such wrapper checks its own argument count, so a
# call with arguments then fails with the same "<entry> expected 0 arguments, got <n>" text as
# every other function, instead of Python's own refusal.
file(READ ${WRAPPER} text)
string(REGEX REPLACE "(\t { \"[A-Za-z0-9_]+\", _wrap_[A-Za-z0-9_]+, )METH_NOARGS, \"" "\\1METH_VARARGS, \"" text "${text}")
file(WRITE ${WRAPPER} "${text}")

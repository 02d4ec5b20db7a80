"""The formatting objects of the label scripts' host.

The label engine imports this module and hands it the addresses of the
label formatter, the unit formatter and the unit context it formats with;
label scripts may read them from here.
"""

formatter = 0
unitFormatter = 0
unitContext = 0


def _initializePointers(labelFormatter, labelUnitFormatter, labelUnitContext):
    """Keeps the addresses of the host's formatter, unit formatter and unit context."""
    global formatter, unitFormatter, unitContext
    formatter = int(labelFormatter)
    unitFormatter = int(labelUnitFormatter)
    unitContext = int(labelUnitContext)

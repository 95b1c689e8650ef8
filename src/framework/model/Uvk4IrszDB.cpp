/*
 * Passes postal code and city unchanged to the TZipNoLists lookup.
 */
#include "Uvk4IrszDB.h"

#include "Uvk4ZipNoLists.h"

bool ZipNoExists(const QString &ZipNo, const QString &City)
{
    return TZipNoLists::IsZipNoInDB(ZipNo, City);
}

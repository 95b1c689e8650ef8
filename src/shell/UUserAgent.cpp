/*
 * Joins a fixed product prefix and GetFileVersion() anew on each call.
 */
#include "UUserAgent.h"

#include "framework/model/VerString.h"

QString UserAgentString()
{
    return QStringLiteral("Vendrik/") + GetFileVersion();
}

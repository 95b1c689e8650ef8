#pragma once

#include <QString>

// "Vendrik/" followed by the program's four-part file version: the user agent
// of every web request.
QString UserAgentString();

#pragma once

// vkbench: every document kind from the command line, without windows. Each
// source file of this folder registers its verbs with VKBENCH_VERB; main()
// dispatches on the first argument. A verb prints "key: value" lines on
// standard output and returns the process's exit code; a refused file gives
// the program's message on standard error and exit code 1.

#include <QString>
#include <QStringList>

namespace vkbench {

using TVerbFunction = int (*)(const QStringList &Args);

struct TVerbRegistrar
{
    // Usage is one line: "verb ARGS  what it does".
    TVerbRegistrar(const char *Verb, const char *Usage, TVerbFunction Function);
};

void Out(const QString &Text);
// Prints Text on standard error; returns 1.
int Fail(const QString &Text);
// Prints every verb's usage line; returns 2.
int Usage();
// The peak resident memory of the process in KiB.
long PeakRssKiB();
// A hint of several lines on one.
QString OneLine(QString Text);
// "vksIrrelevant", "vksOK", "vksWarning", "vksError".
const char *StateName(int State);
// The damaged-file message on one line, then Reason; returns 1.
int Refused(const QString &Reason);

} // namespace vkbench

#define VKBENCH_CONCAT2(a, b) a##b
#define VKBENCH_CONCAT(a, b) VKBENCH_CONCAT2(a, b)
#define VKBENCH_VERB(Verb, UsageText, Function)                                                                   \
    static const ::vkbench::TVerbRegistrar VKBENCH_CONCAT(vkbenchVerb_, __LINE__)(Verb, UsageText, Function)

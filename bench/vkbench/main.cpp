// vkbench: the verb registry and main(). The verbs live in the other source files
// of this folder, one per document kind or area; see README.md.

#include "VkBench.h"

#include "framework/model/UsrMessages.h"
#include "platform/Exception.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace vkbench {

namespace {

// What main() finds for a verb: its line in the usage list and the function that receives the
// remaining arguments.
struct TVerb
{
    std::string Usage;
    TVerbFunction Function;
};

std::map<std::string, TVerb> &Verbs()
{
    // Built on the first call, so a registrar that runs before main() finds the map ready whatever
    // order the source files are initialised in.
    static std::map<std::string, TVerb> verbs;
    return verbs;
}

} // namespace

TVerbRegistrar::TVerbRegistrar(const char *Verb, const char *UsageText, TVerbFunction Function)
{
    // A verb registered twice keeps only the later entry.
    Verbs()[Verb] = TVerb{UsageText, Function};
}

void Out(const QString &Text)
{
    std::fputs(qPrintable(Text + QLatin1Char('\n')), stdout);
}

int Fail(const QString &Text)
{
    std::fputs(qPrintable(Text + QLatin1Char('\n')), stderr);
    // Lets a verb end with "return Fail(...)": 1 means a failure, while Usage() returns 2.
    return 1;
}

int Usage()
{
    std::fputs("usage: vkbench VERB ARGS...\n", stderr);
    for (const auto &[verb, entry] : Verbs())
        std::fprintf(stderr, "  %s\n", entry.Usage.c_str());
    return 2;
}

long PeakRssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(status.readAll());
    // The kernel's peak resident size: "VmHWM:  5120 kB" gives 5120. Without such a line the
    // result is -1, as when the file cannot be opened.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("VmHWM:\\s*(\\d+)")).match(text);
    return m.hasMatch() ? m.captured(1).toLong() : -1;
}

QString OneLine(QString Text)
{
    // The pairs go first, so "a\r\nb" becomes "a b"; replacing "\n" first would leave the "\r"
    // behind.
    return Text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

const char *StateName(int State)
{
    static const char *const names[] = {"vksIrrelevant", "vksOK", "vksWarning", "vksError"};
    // The bound must match the length of the table; -1 or 4 gives "?".
    return State >= 0 && State < 4 ? names[State] : "?";
}

int Refused(const QString &Reason)
{
    return Fail(QString::fromUtf16(SShowFileCorrupt).replace(QStringLiteral("\r\n"), QStringLiteral(" ")) + QStringLiteral("\n")
                + Reason);
}

} // namespace vkbench

int main(int argc, char **argv)
{
    // Window verbs run offscreen; the model verbs need no display either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen here, so QT_QPA_PLATFORM has to be set by now.
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return vkbench::Usage();
    // Taken off the list, so the verb's function sees its own arguments from index 0.
    const std::string verb = args.takeFirst().toStdString();
    const auto found = vkbench::Verbs().find(verb);
    if (found == vkbench::Verbs().end())
        return vkbench::Usage();
    try {
        return found->second.Function(args);
    } catch (const std::exception &e) {
        return vkbench::Fail(vk::exceptionText(e));
    }
}

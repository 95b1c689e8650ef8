/*
 * Builds the fake handlers, checks the nesting of RTF groups and turns RTF into plain text through
 * LibreOffice. The fakes look up their child nodes once, in their constructors, so a missing
 * element becomes a null node and its handler reports itself as unchanged.
 */
#include "RtfTestSupport.h"

#include "framework/model/UTextUtils.h"
#include "rtf/URTFUtils.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <stdexcept>

// Passing a null parent through lets nested fakes be built over absent elements: without a
// Székhely, FakeCégmutató hands a null node to FakeTagoltCím, whose own lookup is null again.
vk::xml::Node childOf(const vk::xml::Node &parent, const QString &name)
{
    return parent.isNull() ? vk::xml::Node() : parent.findChild(name);
}

FakeTermészetesSzemély::FakeTermészetesSzemély(const vk::xml::Node &node)
    : m_node(node), m_név(childOf(node, QStringLiteral("Név")))
{
}

FakeTagoltCím::FakeTagoltCím(const vk::xml::Node &node)
    : m_node(node), m_tagolt(childOf(node, QStringLiteral("TagoltCím")))
{
}

FakeCégmutató::FakeCégmutató(const vk::xml::Node &node)
    : m_node(node),
      m_elnevezés(childOf(node, QStringLiteral("Elnevezés"))),
      m_nyilvántartásiSzám(childOf(node, QStringLiteral("NyilvántartásiSzám"))),
      m_cégjegyzékszám(childOf(node, QStringLiteral("Cégjegyzékszám"))),
      m_székhely(childOf(node, QStringLiteral("Székhely"))),
      m_képviselő(childOf(node, QStringLiteral("KépviseletreJogosult")))
{
}

FakeKelt::FakeKelt(const vk::xml::Node &node)
    : m_node(node), m_hely(childOf(node, QStringLiteral("Hely"))), m_dátum(childOf(node, QStringLiteral("Dátum")))
{
}

FakeMoneyType::FakeMoneyType(const vk::xml::Node &node)
    : m_node(node),
      m_számmal(childOf(node, QStringLiteral("Számmal"))),
      m_betűvel(childOf(node, QStringLiteral("Betűvel"))),
      m_pénznem(childOf(node, QStringLiteral("Pénznem")))
{
}

FakeNumber::FakeNumber(const vk::xml::Node &node)
    : m_node(node),
      m_számmal(childOf(node, QStringLiteral("Számmal"))),
      m_betűvel(childOf(node, QStringLiteral("Betűvel")))
{
}

// Takes the direct children in document order and skips those left empty by trimming, so the parts
// 1052, blank and Budapest give "1052 Budapest". A null address gives an empty string.
QString FakeFrameworkServices::AddressToText(const vk::xml::Node &address) const
{
    QStringList parts;
    for (int i = 0; !address.isNull() && i < address.childCount(); ++i) {
        const QString part = TrimSpacesAndControls(address.child(i).peekText());
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(u' ');
}

QString FakeFrameworkServices::CurrencyNameOf(const QString &code) const
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("EUR"), QStringLiteral("Euró")},
        {QStringLiteral("USD"), QStringLiteral("USA Dollár")},
    };
    // The lookup is case-sensitive, and a code not in the table gives an empty string.
    return names.value(code);
}

XmlFixture::XmlFixture(const QString &xml)
{
    auto parsed = vk::xml::Document::parseString(xml);
    // Throwing here keeps root() from being called on a fixture without a document.
    if (!parsed)
        throw std::runtime_error(("fixture XML does not parse: " + parsed.error).toStdString());
    document = parsed.document;
}

bool isOneBalancedRtfDocument(const QString &rtf)
{
    int depth = 0;
    bool closedOnce = false;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const QChar c = rtf.at(i);
        if (c == u'\\') {
            // For \{ this skips the brace, so it does not count as a group. For \par it skips just
            // the p, and the remaining letters pass as ordinary text.
            ++i; // the escaped character, or the first letter of a control word
            continue;
        }
        // White space may follow the closing brace, but in "{\rtf1 a}{b}" the second opening brace
        // ends the check with false.
        if (closedOnce && !c.isSpace())
            return false; // something after the document's closing brace
        if (c == u'{') {
            ++depth;
        } else if (c == u'}') {
            if (--depth < 0)
                return false;
            if (depth == 0)
                closedOnce = true;
        }
    }
    // An unclosed group leaves depth above 0, while a text without any group has depth 0 but never
    // sets closedOnce.
    return depth == 0 && closedOnce && rtf.startsWith(QStringLiteral("{\\rtf1"));
}

TLawyer SampleLawyer()
{
    TLawyer l;
    l.Name = QStringLiteral("Dr. Szabó Győző");
    l.KASZ = QStringLiteral("36061234");
    // The address parts are filled by position; the empty strings hold the places of parts this
    // address lacks, so don't drop them.
    l.Address = {QString(), QStringLiteral("1052"), QStringLiteral("Budapest"), QStringLiteral("Váci"),
                 QStringLiteral("utca"), QStringLiteral("12."), QString(), QStringLiteral("3"), QStringLiteral("7")};
    return l;
}

QString LibreOfficeProgram()
{
    QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        soffice = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    return soffice;
}

QHash<QString, QString> LibreOfficeText(const QHash<QString, QString> &RtfByName, QString *Error)
{
    QHash<QString, QString> texts;
    QTemporaryDir dir;
    if (!dir.isValid())
        return texts;
    QStringList files;
    for (auto it = RtfByName.cbegin(); it != RtfByName.cend(); ++it) {
        const QString path = dir.filePath(it.key() + QStringLiteral(".rtf"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return texts;
        // Characters outside Latin-1 do not survive this, so the RTF must carry them as escapes.
        // The file closes at the end of each pass, which gets its content to disk before
        // LibreOffice starts.
        file.write(it.value().toLatin1());
        files << path;
    }
    QProcess process;
    // A profile of its own inside the temporary directory keeps the run apart from the user's
    // LibreOffice settings.
    process.start(LibreOfficeProgram(),
                  QStringList{QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                              QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                              QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"), dir.path()}
                      + files);
    // Ten minutes for the whole batch. The wait also returns false when the program could not be
    // started.
    if (!process.waitForFinished(600000) && Error)
        *Error = QStringLiteral("LibreOffice did not finish");
    // Runs after a finished conversion too, so Error can hold mere warnings; the names in the
    // result tell which conversions worked.
    if (Error && Error->isEmpty())
        *Error = QString::fromLocal8Bit(process.readAllStandardError());
    for (auto it = RtfByName.cbegin(); it != RtfByName.cend(); ++it) {
        QFile result(dir.filePath(it.key() + QStringLiteral(".txt")));
        if (!result.open(QIODevice::ReadOnly))
            continue;
        QString text = QString::fromUtf8(result.readAll());
        // A leading byte-order mark would otherwise spoil comparisons with the expected text.
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        texts.insert(it.key(), text);
    }
    return texts;
}

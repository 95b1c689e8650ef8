#pragma once

// Stand-ins for the founding-document handlers and the framework helpers: each
// fake handler is bound to a node of a small hand-written XML document, and
// counts as filled when its node has text (the framework's rule for text
// elements with an empty default).

#include "rtf/RtfNeighbours.h"
#include "rtf/URTFGeneratorCommon.h"

#include "platform/xml/Dom.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <ostream>

// Readable QStrings in test failures.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

class FakeHandler : public IRtfNodeHandler
{
public:
    FakeHandler() = default;
    explicit FakeHandler(vk::xml::Node node) : m_node(node) {}
    bool Changed() const override { return !m_node.isNull() && !m_node.peekText().isEmpty(); }
    vk::xml::Node GetXMLNode() const override { return m_node; }

private:
    vk::xml::Node m_node;
};

// The child element of that name, or a null node.
vk::xml::Node childOf(const vk::xml::Node &parent, const QString &name);

class FakeTermészetesSzemély : public IRtfTermészetesSzemély
{
public:
    explicit FakeTermészetesSzemély(const vk::xml::Node &node);
    bool Changed() const override { return m_név.Changed(); }
    vk::xml::Node GetXMLNode() const override { return m_node; }
    const IRtfNodeHandler &Név() const override { return m_név; }

private:
    vk::xml::Node m_node;
    FakeHandler m_név;
};

class FakeTagoltCím : public IRtfTagoltCím
{
public:
    explicit FakeTagoltCím(const vk::xml::Node &node);
    bool Changed() const override { return m_tagolt.Changed(); }
    vk::xml::Node GetXMLNode() const override { return m_node; }
    const IRtfNodeHandler &TagoltCím() const override { return m_tagolt; }

private:
    vk::xml::Node m_node;
    FakeHandler m_tagolt;
};

class FakeCégmutató : public IRtfCégmutató
{
public:
    explicit FakeCégmutató(const vk::xml::Node &node);
    bool Changed() const override { return m_elnevezés.Changed() || m_székhely.Changed(); }
    vk::xml::Node GetXMLNode() const override { return m_node; }
    const IRtfNodeHandler &Elnevezés() const override { return m_elnevezés; }
    const IRtfNodeHandler &NyilvántartásiSzám() const override { return m_nyilvántartásiSzám; }
    const IRtfNodeHandler &Cégjegyzékszám() const override { return m_cégjegyzékszám; }
    const IRtfTagoltCím &Székhely() const override { return m_székhely; }
    const IRtfTermészetesSzemély &KépviseletreJogosult() const override { return m_képviselő; }

private:
    vk::xml::Node m_node;
    FakeHandler m_elnevezés, m_nyilvántartásiSzám, m_cégjegyzékszám;
    FakeTagoltCím m_székhely;
    FakeTermészetesSzemély m_képviselő;
};

class FakeKelt : public IRtfKelt
{
public:
    explicit FakeKelt(const vk::xml::Node &node);
    bool Changed() const override { return m_hely.Changed() || m_dátum.Changed(); }
    vk::xml::Node GetXMLNode() const override { return m_node; }
    const IRtfNodeHandler &Hely() const override { return m_hely; }
    const IRtfNodeHandler &Dátum() const override { return m_dátum; }

private:
    vk::xml::Node m_node;
    FakeHandler m_hely, m_dátum;
};

class FakeMoneyType : public IRtfMoneyType
{
public:
    explicit FakeMoneyType(const vk::xml::Node &node);
    bool Changed() const override { return m_számmal.Changed() || m_betűvel.Changed() || m_pénznem.Changed(); }
    vk::xml::Node GetXMLNode() const override { return m_node; }
    const IRtfNodeHandler &Számmal() const override { return m_számmal; }
    const IRtfNodeHandler &Betűvel() const override { return m_betűvel; }
    const IRtfNodeHandler &Pénznem() const override { return m_pénznem; }

private:
    vk::xml::Node m_node;
    FakeHandler m_számmal, m_betűvel, m_pénznem;
};

class FakeNumber : public IRtfNumber
{
public:
    explicit FakeNumber(const vk::xml::Node &node);
    bool Changed() const override { return m_számmal.Changed() || m_betűvel.Changed(); }
    vk::xml::Node GetXMLNode() const override { return m_node; }
    const IRtfNodeHandler &Számmal() const override { return m_számmal; }
    const IRtfNodeHandler &Betűvel() const override { return m_betűvel; }

private:
    vk::xml::Node m_node;
    FakeHandler m_számmal, m_betűvel;
};

// The framework helpers as the tests need them: an address is its parts' texts
// joined by blanks; two currencies are known.
class FakeFrameworkServices : public IRtfFrameworkServices
{
public:
    QString AddressToText(const vk::xml::Node &address) const override;
    QString CurrencyNameOf(const QString &code) const override;
};

// Installs FakeFrameworkServices for the lifetime of the object.
class ScopedFakeServices
{
public:
    ScopedFakeServices() { SetRtfFrameworkServices(&m_services); }
    ~ScopedFakeServices() { SetRtfFrameworkServices(nullptr); }

private:
    FakeFrameworkServices m_services;
};

// A parsed XML fragment kept alive while its fakes are used.
struct XmlFixture
{
    explicit XmlFixture(const QString &xml);
    vk::xml::Node root() const { return document->documentElement(); }
    vk::xml::DocumentPtr document;
};

// RTF groups balanced: escaped braces skipped, never more closed than opened,
// and the first group closed only at the very end (one document).
bool isOneBalancedRtfDocument(const QString &rtf);

// The lawyer of the declaration tests: an office with floor and door, so that
// the one-line address text shows their words ("3 em. 7 ajtó").
TLawyer SampleLawyer();

// LibreOffice's program, or empty when it is not installed.
QString LibreOfficeProgram();
// Each RTF text (by a file name without extension) as LibreOffice reads it, as
// plain UTF-8 text; one conversion run for all. A name is missing from the
// result when its conversion failed; Error tells why the run failed.
QHash<QString, QString> LibreOfficeText(const QHash<QString, QString> &RtfByName, QString *Error = nullptr);

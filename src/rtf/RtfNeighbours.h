#pragma once

// What the RTF kit reads of the document framework and of the founding-document
// model. Those subsystems plug in here: their node handlers are handed to the
// RTF blocks through these interfaces (an adapter per handler class), and the
// framework's text helpers are installed once at start-up.

#include "platform/xml/Dom.h"

#include <QString>

// A node handler as the exports read it.
class IRtfNodeHandler
{
public:
    virtual ~IRtfNodeHandler() = default;
    // Whether the element holds data: the exports' test that a value is filled.
    virtual bool Changed() const = 0;
    // The element or attribute the handler is bound to; null when none.
    virtual vk::xml::Node GetXMLNode() const = 0;
};

// The text of a handler's node, read without changing the document; empty when
// the handler has no node.
QString RtfNodeText(const IRtfNodeHandler &handler);

// Founding-document handlers, by the fields the RTF blocks read.

class IRtfTermészetesSzemély : public IRtfNodeHandler
{
public:
    virtual const IRtfNodeHandler &Név() const = 0;
};

// An address handler whose field TagoltCím is bound to the structured address.
class IRtfTagoltCím : public IRtfNodeHandler
{
public:
    virtual const IRtfNodeHandler &TagoltCím() const = 0;
};

class IRtfCégmutató : public IRtfNodeHandler
{
public:
    virtual const IRtfNodeHandler &Elnevezés() const = 0;
    virtual const IRtfNodeHandler &NyilvántartásiSzám() const = 0;
    virtual const IRtfNodeHandler &Cégjegyzékszám() const = 0;
    virtual const IRtfTagoltCím &Székhely() const = 0;
    virtual const IRtfTermészetesSzemély &KépviseletreJogosult() const = 0;
};

// Place and date of signing.
class IRtfKelt : public IRtfNodeHandler
{
public:
    virtual const IRtfNodeHandler &Hely() const = 0;
    virtual const IRtfNodeHandler &Dátum() const = 0;
};

// An amount: decimal, in words, ISO 4217 code.
class IRtfMoneyType : public IRtfNodeHandler
{
public:
    virtual const IRtfNodeHandler &Számmal() const = 0;
    virtual const IRtfNodeHandler &Betűvel() const = 0;
    virtual const IRtfNodeHandler &Pénznem() const = 0;
};

// A count: number and words.
class IRtfNumber : public IRtfNodeHandler
{
public:
    virtual const IRtfNodeHandler &Számmal() const = 0;
    virtual const IRtfNodeHandler &Betűvel() const = 0;
};

// The program's four-part file version ("4.25.3.3"); "0.0.0.0" when it has none.
QString RtfFileVersion();

// Text helpers of the document framework that the blocks call.
class IRtfFrameworkServices
{
public:
    virtual ~IRtfFrameworkServices() = default;
    // One-line text of a structured address element ("TagoltCím"); empty for an
    // empty address. Not escaped.
    virtual QString AddressToText(const vk::xml::Node &address) const = 0;
    // The name of an ISO 4217 currency from the embedded list; empty when unknown.
    virtual QString CurrencyNameOf(const QString &code) const = 0;
};

// The document framework's own helpers: what the program installs at start-up.
const IRtfFrameworkServices &FrameworkRtfServices();

// Installs the framework's helpers (not owned); null removes them.
void SetRtfFrameworkServices(const IRtfFrameworkServices *services);
// The installed helpers. Raises vk::Exception when none are installed: a block
// that needs them was called before start-up finished.
const IRtfFrameworkServices &RtfFrameworkServices();

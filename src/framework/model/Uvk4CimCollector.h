#pragma once

// The value record of a structured address, the interface through which an
// address handler is read into one and written from one, and the collection of
// the first structured address of any XML subtree.

#include "platform/xml/Dom.h"

#include <QString>

struct TCím
{
    QString Ország;
    QString Irsz;
    QString Hely;
    QString Kerület;
    QString Terület;
    QString Jelleg;
    QString Hsz;
    QString Épület;
    QString Lépcsőház;
    QString Szint;
    QString Ajtó;

    // The one-line text of the eleven parts, as the address text of a
    // "TagoltCím" element is made.
    QString AsString() const;
    void Clear();
    bool IsEmpty() const;
    // The country is empty or, upper-cased, "HU" (not trimmed: "HU " is foreign).
    bool IsHungarian() const;
};

// Implemented by a structured-address handler (the court form has one).
class ICím
{
public:
    virtual void GetCím(TCím &Record) = 0;
    virtual void SetCím(const TCím &Record) = 0;

protected:
    virtual ~ICím() = default;
};

// Fills Address from the first non-empty "TagoltCím" of the subtree of Node, in
// document order, depth first; empty when there is none.
void CollectAddress(const vk::xml::Node &Node, TCím &Address);

#pragma once

// Value records of a natural and a non-natural person, and the interfaces
// through which person and organisation handlers are read into them and
// written from them, so that parties are copied between documents.

#include "framework/model/Uvk4CimCollector.h"

#include <QList>
#include <QString>

struct TTSzemély
{
    QString Név;
    QList<TCím> Címek;

    void Clear();
    void AddCím(const TCím &Cím);
    // No name and no address with content.
    bool IsEmpty() const;
    // The name, then "; " and each non-empty address; empty without a name.
    QString AsString() const;
    // The non-empty addresses, one a line (CR LF).
    QString CímekAsString() const;
};

struct TNTSzemély
{
    QString Elnevezés;
    QString NyilvántartásiSzám;
    QString Cégjegyzékszám;
    TCím Székhely;
    TTSzemély KépviseletreJogosult;

    void Clear();
    bool IsEmpty() const;
    // The name with the register number, company registration number, seat and
    // representative that are given; empty without a name.
    QString AsString() const;
};

class ITSzemély
{
public:
    virtual void GetTSzemély(TTSzemély &Record) = 0;
    virtual void SetTSzemély(const TTSzemély &Record) = 0;

protected:
    virtual ~ITSzemély() = default;
};

class INTSzemély
{
public:
    virtual void GetNTSzemély(TNTSzemély &Record) = 0;
    virtual void SetNTSzemély(const TNTSzemély &Record) = 0;

protected:
    virtual ~INTSzemély() = default;
};

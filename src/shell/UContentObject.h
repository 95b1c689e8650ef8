#pragma once

// One item the local web preview serves: its path, content type, character set
// and bytes.

#include "platform/Exception.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// A named resource the program does not carry.
class EResourceNotFound : public vk::Exception
{
public:
    using vk::Exception::Exception;
};

class TContentObject
{
public:
    // Copies everything the source holds from its start.
    static TContentObject CreateFromStream(const QString &AFileName, const QString &AContentType,
                                           const QString &ACharset, QIODevice &ASourceStream);
    static TContentObject CreateFromBytes(const QString &AFileName, const QString &AContentType,
                                          const QString &ACharset, const QByteArray &ASource);
    // The zlib-compressed resource of that name, inflated; raises
    // EResourceNotFound when the program has no such resource.
    static TContentObject CreateFromZResource(const QString &AFileName, const QString &AContentType,
                                              const QString &ACharset, const QString &ZResourceName);

    QString FileName;
    QString ContentType;
    QString CharSet;
    QByteArray ContentStream;
};

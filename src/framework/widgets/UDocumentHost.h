#pragma once
// What a contract template or founding document may ask of the document area
// it sits in, without linking the shell: whether a court-form registration
// request is open beside it and which activities that request lists. The
// activity inputs use it to offer copying an activity of the request.

#include "framework/model/Uvk4TevekenysegiKorCollector.h"

class QWidget;
class TvkDocument;

class IvkDocumentHost
{
public:
    virtual ~IvkDocumentHost() = default;

    // The widget the copy toolbar floats on (the document area itself).
    virtual QWidget *HostWidget() = 0;
    // A registration request is open and it has its activity section.
    virtual bool HasRequestActivities() const = 0;
    // Adds the request's main activity and each entry that List lacks;
    // nothing when HasRequestActivities is false.
    virtual void AddRequestActivities(TTevékenységiKörList &List) const = 0;
    // The founding document open beside the request, null when none.
    virtual TvkDocument *FoundingDocument() const = 0;
};

// The nearest enclosing host of From (From itself included), or null.
IvkDocumentHost *FindDocumentHost(const QWidget *From);

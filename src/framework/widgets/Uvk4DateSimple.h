#pragma once

// A date in ten boxes, YYYY–MM–DD, stored as YYYY-MM-DD. Reading its value
// (outside its own change notification) pushes the value to the bound handlers
// first, so a read always leaves the node in step with the boxes.

#include "Uvk4FramedBoxes.h"

class TvkDateSimple : public TFramedBoxes
{
public:
    explicit TvkDateSimple(QWidget *Parent = nullptr);

    void Change() override;
    QString GetXMLValue() override;

private:
    bool FRunningOnChange = false;
};

#pragma once

// The company registration number in twelve boxes, "01–10–123456": the dashes
// are fixed boxes that add nothing, so the XML holds the ten digits.

#include "Uvk4FramedBoxes.h"

class TvkFirmRegNo : public TFramedBoxes
{
public:
    explicit TvkFirmRegNo(QWidget *Parent = nullptr);
};

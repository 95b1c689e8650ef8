#pragma once

// Two framed boxes, stored as their two characters.

#include "Uvk4FramedBoxes.h"

class TvkTwoBoxes : public TFramedBoxes
{
public:
    explicit TvkTwoBoxes(QWidget *Parent = nullptr);
};

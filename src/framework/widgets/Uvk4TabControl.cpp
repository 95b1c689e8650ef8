#include "Uvk4TabControl.h"

TvkPageControl::TvkPageControl(QWidget *Parent) : QTabWidget(Parent) {}

/*
 * Selects ftTarsasagMegszuneseKft as the text; nothing is added to the base.
 */
#include "Uvk4SZM_tarsasag_megszunese_kft.h"

TvkSZM_tarsasag_megszunese_kft::TvkSZM_tarsasag_megszunese_kft(QWidget *Parent) : TvkSZMFixedTextStripe(ftTarsasagMegszuneseKft, Parent) {}

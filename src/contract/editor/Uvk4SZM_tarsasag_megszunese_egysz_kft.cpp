/*
 * Selects ftTarsasagMegszuneseEgyszKft, separate from the text of the ordinary Kft.
 */
#include "Uvk4SZM_tarsasag_megszunese_egysz_kft.h"

TvkSZM_tarsasag_megszunese_egysz_kft::TvkSZM_tarsasag_megszunese_egysz_kft(QWidget *Parent) : TvkSZMFixedTextStripe(ftTarsasagMegszuneseEgyszKft, Parent) {}

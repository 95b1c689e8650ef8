/*
 * Selects the fixed text that the shared base stripe shows.
 */
#include "Uvk4SZM_alapitoi_hatarozat_egysz_kft.h"

TvkSZM_alapitoi_hatarozat_egysz_kft::TvkSZM_alapitoi_hatarozat_egysz_kft(QWidget *Parent) : TvkSZMFixedTextStripe(ftAlapitoiHatarozatEgyszKft, Parent) {}

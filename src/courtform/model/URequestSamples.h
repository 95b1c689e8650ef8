#pragma once

// Filled registration requests made up for measurements and tests: plausible
// texts in every field, or what a large company's request holds.

#include "framework/model/UDocumentInformation.h"
#include "framework/model/Uvk4Intf.h"

#include <memory>

class TvkDocument;
namespace Uvk4XMLGenerator {
class TCégbejegyzésiKérelem;
}

namespace URequestSamples {

// Every repeatable entry filled, Count entries in all: what the request holds at most.
void GenerateAllFields(TvkDocument &Document, Uvk4XMLGenerator::TCégbejegyzésiKérelem *Request, int Count);

// The data sheet and the mandatory rovats filled once, then about Count members,
// activities, representatives and sites, as a large company has.
void GenerateRealistic(TvkDocument &Document, Uvk4XMLGenerator::TCégbejegyzésiKérelem *Request, int Count);

// A new request of that kind and company form (not used for a reservation)
// with about Count entries: what a user could have typed, every choice holding
// the text its page's option writes. Realistic values, or (AllFields) every
// field of every entry filled.
std::unique_ptr<TvkDocument> GenerateRequest(TDocumentType Kind, TFirmTypeID FirmTypeID, int Count,
                                             bool AllFields = false);

} // namespace URequestSamples

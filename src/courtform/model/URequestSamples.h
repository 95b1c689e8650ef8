#pragma once

// Filled registration requests made up for measurements and tests: plausible
// texts in every field, or what a large company's request holds.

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

} // namespace URequestSamples

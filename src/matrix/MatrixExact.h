// MatrixExact.h: the two-dimensional symbols under --exact, and what batch
// mode keeps of a long line. They carry the data exactly or refuse it, so
// --exact finds nothing to reject; the refusal is their own (check()).
#pragma once

#include <cstddef>
#include <string_view>

#include "common/Filter.h"
#include "common/KeptPrefix.h"

namespace stavewise::matrix {

// More bytes than any of the symbols holds (QR Code's 7089 digits): a line
// cut after it is still refused as too long.
inline constexpr std::size_t MAX_DATA = 8000;

}  // namespace stavewise::matrix

namespace stavewise {

class QRCode;
class MicroQR;
class DataMatrix;
class GS1DataMatrix;
class GS1QRCode;
class GS1DigitalLinkQR;
class GS1DigitalLinkDataMatrix;
class Aztec;
class PDF417;

constexpr auto keptPrefixOf(const QRCode*) { return keptPrefix(isAnyByte, matrix::MAX_DATA); }
constexpr auto keptPrefixOf(const MicroQR*) { return keptPrefix(isAnyByte, matrix::MAX_DATA); }
constexpr auto keptPrefixOf(const DataMatrix*) { return keptPrefix(isAnyByte, matrix::MAX_DATA); }
constexpr auto keptPrefixOf(const GS1DataMatrix*) { return keptPrefix(isAnyByte, matrix::MAX_DATA); }
constexpr auto keptPrefixOf(const GS1QRCode*) { return keptPrefix(isAnyByte, matrix::MAX_DATA); }
constexpr auto keptPrefixOf(const GS1DigitalLinkQR*) { return keptPrefix(isAnyByte, matrix::MAX_DATA); }
constexpr auto keptPrefixOf(const GS1DigitalLinkDataMatrix*) { return keptPrefix(isAnyByte, matrix::MAX_DATA); }
constexpr auto keptPrefixOf(const Aztec*) { return keptPrefix(isAnyByte, matrix::MAX_DATA); }
constexpr auto keptPrefixOf(const PDF417*) { return keptPrefix(isAnyByte, matrix::MAX_DATA); }

}  // namespace stavewise

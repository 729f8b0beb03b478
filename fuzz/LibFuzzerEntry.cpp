// The libFuzzer target of one kind (AURILO_FUZZ_KIND), over the same entry point as the
// mutation driver.
#include "fuzz/FuzzTarget.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzTarget::Kind kind = *FuzzTarget::KindNamed(QStringLiteral(AURILO_FUZZ_KIND));
    FuzzTarget::RunOne(kind, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}

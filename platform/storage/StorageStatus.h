// Result codes of the compound-file service.
//
// Every storage and stream operation returns one of these. The values are
// those that stored documents, error tables and callers of the system know
// (the 0x8003xxxx storage family), so a code can be shown or compared by
// number. Success codes are 0 and above; failures are negative when read as
// a signed 32-bit number, so `isSuccess` is a sign test.
#pragma once

#include <cstdint>

namespace platform {

enum class StorageStatus : std::int32_t {
    Ok = 0,
    False = 1, // success, with a negative answer (e.g. "not a compound file")

    InvalidFunction = static_cast<std::int32_t>(0x80030001u),
    FileNotFound = static_cast<std::int32_t>(0x80030002u),
    PathNotFound = static_cast<std::int32_t>(0x80030003u),
    TooManyOpenFiles = static_cast<std::int32_t>(0x80030004u),
    AccessDenied = static_cast<std::int32_t>(0x80030005u),
    InvalidHandle = static_cast<std::int32_t>(0x80030006u),
    InsufficientMemory = static_cast<std::int32_t>(0x80030008u),
    InvalidPointer = static_cast<std::int32_t>(0x80030009u),
    NoMoreFiles = static_cast<std::int32_t>(0x80030012u),
    DiskIsWriteProtected = static_cast<std::int32_t>(0x80030013u),
    SeekError = static_cast<std::int32_t>(0x80030019u),
    WriteFault = static_cast<std::int32_t>(0x8003001Du),
    ReadFault = static_cast<std::int32_t>(0x8003001Eu),
    ShareViolation = static_cast<std::int32_t>(0x80030020u),
    LockViolation = static_cast<std::int32_t>(0x80030021u),
    FileAlreadyExists = static_cast<std::int32_t>(0x80030050u),
    InvalidParameter = static_cast<std::int32_t>(0x80030057u),
    MediumFull = static_cast<std::int32_t>(0x80030070u),
    AbnormalApiExit = static_cast<std::int32_t>(0x800300FAu),
    InvalidHeader = static_cast<std::int32_t>(0x800300FBu),
    InvalidName = static_cast<std::int32_t>(0x800300FCu),
    Unknown = static_cast<std::int32_t>(0x800300FDu),
    UnimplementedFunction = static_cast<std::int32_t>(0x800300FEu),
    InvalidFlag = static_cast<std::int32_t>(0x800300FFu),
    InUse = static_cast<std::int32_t>(0x80030100u),
    NotCurrent = static_cast<std::int32_t>(0x80030101u),
    Reverted = static_cast<std::int32_t>(0x80030102u),
    CantSave = static_cast<std::int32_t>(0x80030103u),
    OldFormat = static_cast<std::int32_t>(0x80030104u),
    OldDll = static_cast<std::int32_t>(0x80030105u),
    ShareRequired = static_cast<std::int32_t>(0x80030106u),
    NotFileBasedStorage = static_cast<std::int32_t>(0x80030107u),
    ExtantMarshallings = static_cast<std::int32_t>(0x80030108u),
    DocFileCorrupt = static_cast<std::int32_t>(0x80030109u),

    // Outside the storage family: the system's "device not ready", for a
    // file on a drive that holds no medium.
    DeviceNotReady = static_cast<std::int32_t>(0x80070015u),
};

constexpr std::int32_t toCode(StorageStatus status)
{
    return static_cast<std::int32_t>(status);
}

constexpr bool isSuccess(StorageStatus status)
{
    return toCode(status) >= 0;
}

constexpr bool isFailure(StorageStatus status)
{
    return toCode(status) < 0;
}

// The storage code for an errno value from a failed system call. `fallback`
// is given for errors without a closer code (usually ReadFault or
// WriteFault, depending on what the call was doing).
StorageStatus storageStatusFromErrno(int error, StorageStatus fallback);

} // namespace platform

/*
 * Turns described records into JSON text and back, and holds each thread's table of shared copies.
 * The table is in use while a `KeepSharing` lives and is emptied when the outermost one ends.
 */
#include "platform/content/Records.h"

#include <typeindex>

namespace {

thread_local int sharingDepth = 0;
thread_local std::map<std::pair<const void*, std::type_index>, std::shared_ptr<void>> sharedCopies;

}  // namespace

KeepSharing::KeepSharing() {
    ++sharingDepth;
}

KeepSharing::~KeepSharing() {
    if (--sharingDepth == 0) sharedCopies.clear();
}

// The first call for a record gives an empty pointer, later ones whatever was put there. The type
// is in the key because a record and its first field can have the same address.
std::shared_ptr<void>* Detail::SharedCopy(const void* record, const std::type_info& type) {
    return sharingDepth > 0 ? &sharedCopies[{record, type}] : nullptr;
}

std::string ToJson(const AnyRecord& record) {
    return WriteJson(record.GetType().Write(record.Data(), Form::Record));
}

AnyRecord FromJson(std::string_view text, const TypeInfo& type) {
    const Node node = ParseJson(text);
    if (node.IsNull()) node.FailExpecting("a record of " + type.name);
    AnyRecord record = type.MakeRecord();
    Reader reader(Form::Record);
    type.Read(record.Data(), node, reader);
    return record;
}

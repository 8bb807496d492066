#include "platform/content/Records.h"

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

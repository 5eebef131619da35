#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/date_time.h"
#include "foundation/my_work.h"
#include "state/slots.h"

// Maps records to JSON and back. A record takes part by naming its fields in `void listFields(JsonFields&)`.

namespace quib {

class JsonFields;

template <class T>
concept JsonRecord = requires(T record, JsonFields& fields) {
    record.listFields(fields);
};

/// Writes values straight into a text: a save has to fit in a frame, and building a tree first would not.
class JsonWriter {
public:
    std::string text;

    void key(std::string_view name);
    void writeNull() { text += "null"; }
    void write(bool value) { text += value ? "true" : "false"; }
    void write(int value) { write(std::int64_t{value}); }
    void write(std::int64_t value);
    /// With the digits of its double-precision value, so that it reads back as the same float.
    void write(float value);
    void write(const std::string& value);
    void write(DateTime value) { write(value.text()); }
    void write(MyWork::TilePos value);

    template <class E>
    requires std::is_enum_v<E>
    void write(E value) { write(static_cast<int>(value)); }
    template <class T>
    void write(const std::optional<T>& value) {
        value ? write(*value) : writeNull();
    }
    template <class T>
    void write(const std::shared_ptr<T>& value) {
        value ? write(*value) : writeNull();
    }
    template <class T>
    void write(const std::vector<T>& values) {
        writeArray(values);
    }
    template <class T>
    void write(const Slots<T>& values) {
        writeArray(values);
    }
    template <JsonRecord Record>
    void write(const Record& record);

private:
    template <class Array>
    void writeArray(const Array& values) {
        text += '[';
        for (const auto& value : values) {
            if (text.back() != '[') text += ',';
            write(value);
        }
        text += ']';
    }
};

/// Reads one value of a parsed text into a field. A value that does not fit is an error that names the member.
class JsonReader {
public:
    /// Changes to static fields. They wait until the whole text has proved good.
    using Deferred = std::vector<std::function<void()>>;

    JsonReader(const nlohmann::json& value, std::string_view name, Deferred& deferred)
        : value_(&value), name_(name), deferred_(&deferred) {}

    /// An error when the text is not one JSON object.
    static std::shared_ptr<const nlohmann::json> parse(std::string_view text);

    std::optional<JsonReader> member(std::string_view name) const;
    void defer(std::function<void()> change) const { deferred_->push_back(std::move(change)); }

    void read(bool& field) const;
    void read(int& field) const;
    void read(std::int64_t& field) const;
    void read(float& field) const;
    void read(std::string& field) const;
    void read(DateTime& field) const;
    void read(MyWork::TilePos& field) const;

    template <class E>
    requires std::is_enum_v<E>
    void read(E& field) const {
        int number = 0;
        read(number);
        if (number < 0 || number > static_cast<int>(lastValue(field))) refuse("a known kind");
        field = static_cast<E>(number);
    }
    template <class T>
    void read(std::optional<T>& field) const {
        field.reset();
        if (!isNull()) read(field.emplace());
    }
    template <class T>
    void read(std::shared_ptr<T>& field) const {
        field = isNull() ? nullptr : std::make_shared<T>();
        if (field) read(*field);
    }
    template <class T>
    void read(std::vector<T>& field) const {
        field.clear();
        for (std::size_t i = 0, count = length(); i < count; ++i) {
            // A list of plain records has no way to hold an empty place.
            if (!JsonRecord<T> || !element(i).isNull()) element(i).read(field.emplace_back());
        }
    }
    template <class T>
    void read(Slots<T>& field) const {
        field = Slots<T>(static_cast<int>(length()));
        std::size_t i = 0;
        for (T& slot : field) element(i++).read(slot);
    }
    /// Fields without a member keep their values, and members without a field are skipped.
    template <JsonRecord Record>
    void read(Record& record) const;

private:
    bool isNull() const;
    /// An absent array has no elements.
    std::size_t length() const;
    JsonReader element(std::size_t index) const;
    void expectObject() const;
    [[noreturn]] void refuse(std::string_view expected) const;

    const nlohmann::json* value_;
    std::string_view name_;
    Deferred* deferred_;
};

/// What a record lists its fields to. It either writes each one or reads it.
class JsonFields {
public:
    explicit JsonFields(JsonWriter& writer) : writer_(&writer) {}
    explicit JsonFields(const JsonReader& reader) : reader_(&reader) {}

    template <class T>
    void field(std::string_view name, T& value) {
        if (writer_) {
            writer_->key(name);
            writer_->write(value);
        } else if (const auto member = reader_->member(name)) {
            member->read(value);
        }
    }

    /// A field that the whole class shares. A read that fails leaves it as it was.
    template <class T>
    void staticField(std::string_view name, T& value) {
        if (writer_) return field(name, value);
        if (const auto member = reader_->member(name)) {
            T stored{};
            member->read(stored);
            reader_->defer([&value, stored] { value = stored; });
        }
    }

    /// An array that is stored as absent until it has something in it.
    template <class Array>
    void nullWhenEmpty(std::string_view name, Array& values) {
        if (!writer_ || !values.empty()) return field(name, values);
        writer_->key(name);
        writer_->writeNull();
    }

private:
    JsonWriter* writer_ = nullptr;
    const JsonReader* reader_ = nullptr;
};

template <JsonRecord Record>
void JsonWriter::write(const Record& record) {
    text += '{';
    JsonFields fields(*this);
    // The one list serves both ways, and writing changes nothing.
    const_cast<Record&>(record).listFields(fields);
    text += '}';
}

template <JsonRecord Record>
void JsonReader::read(Record& record) const {
    if (isNull()) return;
    expectObject();
    JsonFields fields(*this);
    record.listFields(fields);
}

}  // namespace quib

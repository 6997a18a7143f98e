// Calls by name. A component class lists the operations that can be reached that way:
//
//     const MessageTable& Door::messages() const
//     {
//         static const MessageTable table{{"Open", &Door::Open}, {"Slam", &Door::Slam}};
//         return table;
//     }
//
// An argument has to have exactly its parameter's type. A call to a timed routine starts it.
#pragma once

#include "platform/engine/routine.h"

#include <any>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Component;

using Arguments = std::span<const std::any>;

class Message {
public:
    template <class Receiver, class Result, class... Parameters>
    Message(std::string_view name, Result (Receiver::*operation)(Parameters...))
        : name_(name), call_([operation](Component& receiver, Arguments arguments) {
              return call(static_cast<Receiver&>(receiver), operation, arguments,
                          std::index_sequence_for<Parameters...>{});
          })
    {
    }

    std::string_view name() const { return name_; }

    /// Gives the routine that the caller is to start, if the operation is one.
    std::optional<Routine> operator()(Component& receiver, Arguments arguments) const
    {
        return call_(receiver, arguments);
    }

private:
    template <class Receiver, class Result, class... Parameters, std::size_t... Index>
    static std::optional<Routine> call(Receiver& receiver, Result (Receiver::*operation)(Parameters...),
                                       Arguments arguments, std::index_sequence<Index...> /*indices*/)
    {
        if (arguments.size() != sizeof...(Parameters)) {
            throw std::logic_error("a message was sent with the wrong number of arguments");
        }
        if constexpr (std::is_same_v<Result, Routine>) {
            return (receiver.*operation)(std::any_cast<Parameters>(arguments[Index])...);
        } else {
            (receiver.*operation)(std::any_cast<Parameters>(arguments[Index])...);
            return std::nullopt;
        }
    }

    std::string_view name_;
    std::function<std::optional<Routine>(Component&, Arguments)> call_;
};

using MessageTable = std::vector<Message>;

}  // namespace engine

#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <optional>
#include <string_view>
#include <utility>

namespace Tandwick {

/// An enum declared with BOOST_DEFINE_ENUM_CLASS, or described with BOOST_DESCRIBE_ENUM or its nested form.
template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

/// Pairs of name and value, in the order of declaration.
template <NamedEnum E>
constexpr auto Enumerators() {
    return []<template <class...> class List, class... Each>(List<Each...>) {
        return std::array{std::pair<std::string_view, E>(Each::name, Each::value)...};
    }(boost::describe::describe_enumerators<E>());
}

/// Empty for a value without a name.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& [name, each] : Enumerators<E>()) {
        if (each == value) {
            return name;
        }
    }
    return {};
}

template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view text) {
    for (const auto& [name, value] : Enumerators<E>()) {
        if (name == text) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace Tandwick

#pragma once
// A decoded picture: its size, its pixels as 8-bit RGBA rows, and its title,
// which tells what it shows to those who cannot see it.

#include "framework/core/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fw {

class Picture final : public Object {
public:
    Picture(std::int32_t width, std::int32_t height, std::vector<std::uint8_t> rgba, std::string title = {})
        : m_width(width), m_height(height), m_rgba(std::move(rgba)), m_title(std::move(title)) {}

    std::int32_t Width() const { return m_width; }
    std::int32_t Height() const { return m_height; }
    const std::vector<std::uint8_t>& Rgba() const { return m_rgba; }
    // One line of UTF-8; empty where the picture has none.
    const std::string& Title() const { return m_title; }

private:
    std::int32_t m_width;
    std::int32_t m_height;
    std::vector<std::uint8_t> m_rgba;
    std::string m_title;
};

}  // namespace fw

/*
 * Uses SDL's clipboard while its video subsystem is up, and a process-wide string otherwise.
 */
#include "platform/device/clipboard.h"

#include <memory>

#include <SDL.h>

namespace {

std::string privateText;

}  // namespace

std::string Clipboard::Text() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return privateText;
  // SDL allocates the text, so SDL_free must release it.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Clipboard::SetText(std::string text) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
  privateText = std::move(text);
}

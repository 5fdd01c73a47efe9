package com.phraxis.jni;

/**
 * The languages of the engine, with their fixed LanguageIDs and ISO 639-1
 * codes, under the names of phx_api.h (PHX_LANGUAGE_...).
 */
public enum Language {
  /** Let the engine identify English, French, German or Spanish. */
  AUTOMATIC(0, ""),
  ENGLISH(1, "en"),
  FRENCH(2, "fr"),
  JAPANESE(3, "ja"),
  GERMAN(4, "de"),
  SPANISH(5, "es"),
  KOREAN(6, "ko");

  private final int id;
  private final String isoCode;

  Language(int id, String isoCode) {
    this.id = id;
    this.isoCode = isoCode;
  }

  /** The engine's LanguageID. */
  public int id() {
    return id;
  }

  /** The ISO 639-1 code ("en"), empty for automatic identification. */
  public String isoCode() {
    return isoCode;
  }

  /**
   * The language with the given LanguageID.
   *
   * @throws IllegalArgumentException if no language has that id
   */
  public static Language fromId(int id) {
    for (Language language : values()) {
      if (language.id == id) {
        return language;
      }
    }
    throw new IllegalArgumentException("no language has the id " + id);
  }
}

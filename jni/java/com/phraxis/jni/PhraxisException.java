package com.phraxis.jni;

/**
 * A failure reported by the engine: its error code and its message text.
 *
 * <p>{@link #getMessage()} gives the engine's text without its trailing line
 * break; {@link #engineMessage()} gives it exactly as the engine stores it.
 */
public class PhraxisException extends RuntimeException {
  private static final long serialVersionUID = 1L;

  // The engine's error codes, under the names of phx_api.h (PHX_ERROR_...).
  public static final int OK = 0;
  public static final int ERROR_NO_MEMORY = 1;
  public static final int ERROR_NULL_DOCUMENT = 2;
  public static final int ERROR_NULL_STOP_MEMORY = 3;
  public static final int ERROR_CHAR_CODE = 4;
  public static final int ERROR_LANGUAGE = 5;
  public static final int ERROR_ENGLISH_STOP_PHRASE = 6;
  public static final int ERROR_ENGLISH_STOP_WORD = 7;
  public static final int ERROR_FRENCH_STOP_PHRASE = 8;
  public static final int ERROR_FRENCH_STOP_WORD = 9;
  public static final int ERROR_JAPANESE_STOP_PHRASE = 10;
  public static final int ERROR_GERMAN_STOP_PHRASE = 11;
  public static final int ERROR_GERMAN_STOP_WORD = 12;
  public static final int ERROR_SPANISH_STOP_PHRASE = 13;
  public static final int ERROR_SPANISH_STOP_WORD = 14;
  public static final int ERROR_KOREAN_STOP_PHRASE = 15;
  public static final int ERROR_KOREAN_STOP_WORD = 16;
  public static final int ERROR_PHRASE_INDEX = 17;
  public static final int ERROR_HIGHLIGHT_INDEX = 18;
  public static final int ERROR_HIGHLIGHT_TYPE = 19;
  public static final int ERROR_ODD_UCS2_LENGTH = 21;
  public static final int ERROR_PROPERTY_ID = 22;
  public static final int ERROR_MATCH_TYPE = 23;
  public static final int ERROR_GO_PHRASE = 24;
  public static final int ERROR_DOCUMENT_ENDED = 25;
  public static final int ERROR_BAD_DOCUMENT = 26;
  public static final int ERROR_BAD_STOP_MEMORY = 27;

  private final int code;
  private final String engineMessage;

  /** An exception for the engine's error {@code code}, with the engine's text. */
  public PhraxisException(int code) {
    this(code, DocumentMemory.errorMessage(code));
  }

  private PhraxisException(int code, String engineMessage) {
    super(engineMessage.strip());
    this.code = code;
    this.engineMessage = engineMessage;
  }

  /** The engine's error code. */
  public int code() {
    return code;
  }

  /** The engine's message text for the code, exactly as stored. */
  public String engineMessage() {
    return engineMessage;
  }

  /** Throws for any code but 0. */
  static void check(int code) {
    if (code != 0) {
      throw new PhraxisException(code);
    }
  }
}
